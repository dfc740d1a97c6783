# cmake "-DPROGRAM=<executable>[;<executable>...]" -DLIBRARIES=<regular expression>
#   -DCOMES_FROM=<text> -P CheckStartLibraries.cmake
# Fails when an executable needs a library matching LIBRARIES to start: those come from a module
# loaded later (COMES_FROM says which).
foreach(program IN LISTS PROGRAM)
  file(GET_RUNTIME_DEPENDENCIES
    EXECUTABLES ${program}
    RESOLVED_DEPENDENCIES_VAR resolved
    UNRESOLVED_DEPENDENCIES_VAR unresolved)
  foreach(library IN LISTS resolved unresolved)
    if(library MATCHES "${LIBRARIES}")
      message(FATAL_ERROR "${program} loads ${library} at its start; it comes from ${COMES_FROM}")
    endif()
  endforeach()
  list(LENGTH resolved count)
  message(STATUS "${program}: ${count} libraries, none matching ${LIBRARIES}")
endforeach()
