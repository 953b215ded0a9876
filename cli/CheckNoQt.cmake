# Fails when the built kalivo-cli needs any Qt library at run time, directly or through another library.
file(GET_RUNTIME_DEPENDENCIES EXECUTABLES "${BINARY}" RESOLVED_DEPENDENCIES_VAR resolved
     UNRESOLVED_DEPENDENCIES_VAR unresolved)
foreach(library IN LISTS resolved unresolved)
  get_filename_component(name "${library}" NAME)
  if(name MATCHES "^libQt")
    message(FATAL_ERROR "kalivo-cli needs ${name}")
  endif()
endforeach()
list(LENGTH resolved count)
message(STATUS "kalivo-cli needs ${count} libraries, none of them Qt")
