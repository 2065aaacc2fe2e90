# Runs lupdate over the sources into copies of the catalogues, as `update_translations` does
# into the catalogues themselves, and fails where a copy changed, showing how.
#
#   cmake -DLUPDATE=... -DSOURCES=<list file> -DINCLUDE=<folder> -DOPTIONS=<a|b>
#         -DCATALOGUES=<a.ts|b.ts> -DWORK=<scratch folder> -P CataloguesCurrent.cmake
string(REPLACE "|" ";" options "${OPTIONS}")
string(REPLACE "|" ";" catalogues "${CATALOGUES}")
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(copies)
foreach(catalogue IN LISTS catalogues)
    file(COPY ${catalogue} DESTINATION ${WORK})
    get_filename_component(name ${catalogue} NAME)
    list(APPEND copies ${WORK}/${name})
endforeach()

execute_process(COMMAND ${LUPDATE} ${options} -I ${INCLUDE} @${SOURCES} -ts ${copies}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed (${status}):\n${output}")
endif()

set(changed)
foreach(catalogue IN LISTS catalogues)
    get_filename_component(name ${catalogue} NAME)
    file(READ ${catalogue} before)
    file(READ ${WORK}/${name} after)
    if(NOT before STREQUAL after)
        list(APPEND changed ${name})
        execute_process(COMMAND diff -u ${catalogue} ${WORK}/${name} OUTPUT_VARIABLE difference)
        message("${difference}")
    endif()
endforeach()
if(changed)
    list(JOIN changed ", " changed)
    message(FATAL_ERROR "Not current with the sources: ${changed}. Run "
        "`cmake --build build --target update_translations`, translate what it marked "
        "unfinished, and commit the catalogues.")
endif()
list(LENGTH catalogues count)
message("lupdate changes none of the ${count} catalogues")
