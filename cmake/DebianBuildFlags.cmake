# The hardening flags of Debian's packages, as dpkg-buildflags gives them with every hardening
# feature asked for (fortified functions, stack protector, read-only relocations, immediate
# binding), added to every target. The optimisation and debug flags stay the build type's: the
# release is built at -O3, and the package's programs are stripped.
find_program(DPKG_BUILDFLAGS_PROGRAM dpkg-buildflags REQUIRED)

# dpkg-buildflags' FLAGS (CPPFLAGS, CXXFLAGS or LDFLAGS) as a list, without -O and -g options.
function(curvimo_debian_flags kind out)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
            ${DPKG_BUILDFLAGS_PROGRAM} --get ${kind}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  list(FILTER flags EXCLUDE REGEX "^-(O.*|g.*)$")
  set(${out} ${flags} PARENT_SCOPE)
endfunction()

curvimo_debian_flags(CPPFLAGS debian_cppflags)
curvimo_debian_flags(CXXFLAGS debian_cxxflags)
curvimo_debian_flags(LDFLAGS debian_ldflags)
add_compile_options(${debian_cppflags} ${debian_cxxflags})
add_link_options(${debian_ldflags})
message(STATUS "Debian build flags: ${debian_cppflags} ${debian_cxxflags} ${debian_ldflags}")
