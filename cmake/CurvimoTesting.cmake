# Helpers for the GoogleTest executables under tests/.
find_package(GTest REQUIRED)
include(GoogleTest)

# curvimo_add_test(NAME SOURCES ... LIBS ... [GUI])
# A GUI test gets a QApplication on the offscreen platform (tests/support/gui_test_main.cpp).
function(curvimo_add_test name)
  cmake_parse_arguments(T "GUI" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  if(T_GUI)
    target_link_libraries(${name} PRIVATE ${T_LIBS} curvimo_gui_test_main GTest::gtest)
  else()
    target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest_main)
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=0"
               TIMEOUT 300)
endfunction()

# curvimo_subdirectories(): add every listed subsystem folder of the current directory
# whose subsystem is built.
function(curvimo_add_component_subdirectories)
  foreach(component IN LISTS CURVIMO_ALL_COMPONENTS)
    curvimo_component_enabled(${component} enabled)
    if(enabled AND EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${component}/CMakeLists.txt")
      add_subdirectory(${component})
    endif()
  endforeach()
endfunction()
