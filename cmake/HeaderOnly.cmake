# kalivo_header_only(TARGET HEADER): an interface target for a header-only library of the
# distribution, whose HEADER ("CLI/CLI.hpp") lies in a folder of the host's include path. Such
# headers serve a cross build as they are, but the host's include folder as a whole must not: its
# C library headers would shadow the cross compiler's. So only the library's own folder is linked
# into the build tree, and that tree is what targets include.
function(kalivo_header_only target header)
  string(MAKE_C_IDENTIFIER "KALIVO_${target}_INCLUDE_DIR" variable)
  find_path(${variable} ${header} NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  string(REGEX MATCH "^[^/]+" folder "${header}")
  set(tree "${CMAKE_BINARY_DIR}/header-only/${target}")
  file(MAKE_DIRECTORY "${tree}")
  file(CREATE_LINK "${${variable}}/${folder}" "${tree}/${folder}" COPY_ON_ERROR SYMBOLIC)
  add_library(${target} INTERFACE)
  target_include_directories(${target} SYSTEM INTERFACE "${tree}")
endfunction()
