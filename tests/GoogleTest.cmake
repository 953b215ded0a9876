# GoogleTest for the core's tests: Debian's built library on the build machine; in a cross build,
# its sources as Debian ships them (googletest), built with the cross compiler.
if(CMAKE_CROSSCOMPILING)
  set(KALIVO_GOOGLETEST_SOURCE /usr/src/googletest/googletest CACHE PATH "GoogleTest's sources, for a cross build")
  if(NOT EXISTS ${KALIVO_GOOGLETEST_SOURCE}/CMakeLists.txt)
    message(FATAL_ERROR "GoogleTest's sources are not at ${KALIVO_GOOGLETEST_SOURCE} (apt-get install googletest)")
  endif()
  set(gtest_disable_pthreads OFF CACHE BOOL "" FORCE)
  add_subdirectory(${KALIVO_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
else()
  find_package(GTest REQUIRED)
endif()
