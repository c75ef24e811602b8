# Pebbler's translations: the .ts files kept here are compiled to .qm by the build and
# built into the program as resources (":/i18n/pebbler_<locale>.qm"). Included by the
# window's library, whose targets need the compiled files.
include(${CMAKE_CURRENT_LIST_DIR}/Languages.cmake)

file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/i18n)
set(qm_files)
foreach(lang IN LISTS PEBBLER_LANGUAGES)
    set(ts ${PEBBLER_TS_DIR}/pebbler_${lang}.ts)
    set(qm ${CMAKE_CURRENT_BINARY_DIR}/i18n/pebbler_${lang}.qm)
    add_custom_command(OUTPUT ${qm}
        COMMAND ${PEBBLER_LRELEASE} -silent ${ts} -qm ${qm}
        DEPENDS ${ts}
        COMMENT "Compiling the ${lang} translation")
    list(APPEND qm_files ${qm})
endforeach()
set_source_files_properties(${qm_files} PROPERTIES GENERATED TRUE)
set(PEBBLER_QM_FILES ${qm_files})

set(ts_files)
foreach(lang IN LISTS PEBBLER_LANGUAGES)
    list(APPEND ts_files ${PEBBLER_TS_DIR}/pebbler_${lang}.ts)
endforeach()
# `cmake --build build --target update_translations` brings new texts into the .ts files.
add_custom_target(update_translations
    COMMAND ${PEBBLER_LUPDATE} -silent -locations none -no-obsolete ${translated_sources} -ts ${ts_files}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    VERBATIM)
