# Runs lupdate over the sources into copies of the catalogues, as `update_translations` does
# into the catalogues themselves, and fails where a copy changed, showing how. The plural-only
# catalogue (English) is read with -pluralonly.
#
#   cmake -DLUPDATE=... -DSOURCES=<list file> -DINCLUDE=<folder> -DOPTIONS=<a|b>
#         -DCATALOGUES=<a.ts|b.ts> -DPLURALS=<en.ts> -DWORK=<scratch folder>
#         -P CataloguesCurrent.cmake
string(REPLACE "|" ";" options "${OPTIONS}")
string(REPLACE "|" ";" translated "${CATALOGUES}")
set(catalogues ${translated} ${PLURALS})
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

# Copies catalogues into the scratch folder and runs lupdate over the copies with extra options.
function(update_copies catalogues)
    set(copies)
    foreach(catalogue IN LISTS catalogues)
        file(COPY ${catalogue} DESTINATION ${WORK})
        get_filename_component(name ${catalogue} NAME)
        list(APPEND copies ${WORK}/${name})
    endforeach()
    execute_process(COMMAND ${LUPDATE} ${options} ${ARGN} -I ${INCLUDE} @${SOURCES} -ts ${copies}
        RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "lupdate failed (${status}):\n${output}")
    endif()
endfunction()
update_copies("${translated}")
update_copies("${PLURALS}" -pluralonly)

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
