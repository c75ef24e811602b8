# The check that every translation is complete and up to date with the sources.
include(${CMAKE_CURRENT_LIST_DIR}/Languages.cmake)
add_test(NAME translations.complete
    COMMAND ${CMAKE_COMMAND} -DLUPDATE=${PEBBLER_LUPDATE} -DTS_DIR=${PEBBLER_TS_DIR}
            -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/ts-check
            "-DLANGUAGES=${PEBBLER_LANGUAGES}" "-DSOURCES=${translated_sources}"
            -P ${PEBBLER_TS_DIR}/CheckTranslations.cmake)
