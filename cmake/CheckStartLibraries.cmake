# cmake -DPROGRAM=<executable> -DLIBRARIES=<regular expression> -DCOMES_FROM=<text>
#   -P CheckStartLibraries.cmake
# Fails when the executable needs a library matching LIBRARIES to start: those come from a module
# loaded later (COMES_FROM says which).
file(GET_RUNTIME_DEPENDENCIES
  EXECUTABLES ${PROGRAM}
  RESOLVED_DEPENDENCIES_VAR resolved
  UNRESOLVED_DEPENDENCIES_VAR unresolved)
foreach(library IN LISTS resolved unresolved)
  if(library MATCHES "${LIBRARIES}")
    message(FATAL_ERROR "${PROGRAM} loads ${library} at its start; it comes from ${COMES_FROM}")
  endif()
endforeach()
list(LENGTH resolved count)
message(STATUS "${PROGRAM}: ${count} libraries, none matching ${LIBRARIES}")
