# cmake -DPROGRAM=<executable> -P CheckNoBrowserEngine.cmake
# Fails when the executable needs the browser engine's libraries to start: the engine comes from
# its module, once the first page is on the screen.
file(GET_RUNTIME_DEPENDENCIES
  EXECUTABLES ${PROGRAM}
  RESOLVED_DEPENDENCIES_VAR resolved
  UNRESOLVED_DEPENDENCIES_VAR unresolved)
foreach(library IN LISTS resolved unresolved)
  if(library MATCHES "WebEngine")
    message(FATAL_ERROR "${PROGRAM} loads ${library} at its start")
  endif()
endforeach()
list(LENGTH resolved count)
message(STATUS "${PROGRAM}: ${count} libraries, none of the browser engine")
