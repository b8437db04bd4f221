# Helpers for the GoogleTest executables under tests/.
find_package(GTest REQUIRED)
include(GoogleTest)

# curvimo_add_test(name SOURCES ... LIBS ... [GUI]), or with `NAME name`.
# A GUI test gets a QApplication on the offscreen platform (tests/support/gui_test_main.cpp),
# (which also switches leak checking off: Qt's own caches are not freed at exit).
function(curvimo_add_test)
  cmake_parse_arguments(T "GUI" "NAME" "SOURCES;LIBS" ${ARGN})
  if(NOT T_NAME)
    list(GET T_UNPARSED_ARGUMENTS 0 T_NAME)
  endif()
  add_executable(${T_NAME} ${T_SOURCES})
  # Pictures and files a test writes go to a folder of its own in the build tree.
  set(output_dir "${CMAKE_CURRENT_BINARY_DIR}/${T_NAME}-output/")
  file(MAKE_DIRECTORY "${output_dir}")
  target_compile_definitions(${T_NAME} PRIVATE CURVIMO_TEST_OUTPUT="${output_dir}")
  if(T_GUI)
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} curvimo_gui_test_main GTest::gtest)
  else()
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest_main)
  endif()
  gtest_discover_tests(${T_NAME}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 300)
endfunction()

# curvimo_add_subsystem_subdirectories(): adds the folder of every subsystem that the current
# directory holds one for (tests/, bench/, fuzz/).
function(curvimo_add_subsystem_subdirectories)
  foreach(subsystem IN LISTS CURVIMO_SUBSYSTEMS)
    if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${subsystem}/CMakeLists.txt")
      add_subdirectory(${subsystem})
    endif()
  endforeach()
endfunction()
