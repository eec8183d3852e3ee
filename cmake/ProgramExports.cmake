# Writes the dynamic list of a program that loads the on-demand module: every name in the module's
# dynamic symbol table, the ones it needs and the ones it holds itself. Of these the program
# offers those it defines; the rest of its symbols stay its own.
#   cmake -DNM=<nm> -DMODULE=<module> -DOUTPUT=<list> -P ProgramExports.cmake
# The list is only rewritten when it changes, so that the programs are not linked again for
# nothing.
execute_process(COMMAND ${NM} --dynamic --format=posix ${MODULE}
                OUTPUT_VARIABLE table RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${NM} could not read the symbols of ${MODULE}")
endif()
string(REGEX MATCHALL "[^\n]+" rows "${table}")
set(names)
foreach(row IN LISTS rows)
    # "name type [value size]"; an imported name carries its version after an "@".
    string(REGEX MATCH "^[^ @]+" name "${row}")
    list(APPEND names "${name}")
endforeach()
list(REMOVE_DUPLICATES names)
list(SORT names)
if(NOT names)
    message(FATAL_ERROR "${MODULE} has no dynamic symbols")
endif()
list(JOIN names ";\n    " body)
set(text "{\n    ${body};\n};\n")
set(old "")
if(EXISTS ${OUTPUT})
    file(READ ${OUTPUT} old)
endif()
if(NOT old STREQUAL text)
    file(WRITE ${OUTPUT} "${text}")
endif()
