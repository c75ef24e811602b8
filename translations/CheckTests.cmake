# The check that every translation is complete and up to date with the sources.
include(${CMAKE_CURRENT_LIST_DIR}/Languages.cmake)
add_test(NAME translations.complete
    COMMAND ${CMAKE_COMMAND} -DLUPDATE=${PEBBLER_LUPDATE} -DTS_DIR=${PEBBLER_TS_DIR}
            -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/ts-check
            "-DLANGUAGES=${PEBBLER_LANGUAGES}" "-DSOURCES=${translated_sources}"
            -P ${PEBBLER_TS_DIR}/CheckTranslations.cmake)

# The command line speaks the system's language, and English where it has none. Settings
# go to a folder of the test's own, so that a language chosen in the menu does not count.
set(cli_env "QT_QPA_PLATFORM=offscreen" "XDG_CONFIG_HOME=${CMAKE_CURRENT_BINARY_DIR}/cli-config"
            "LANGUAGE=")
foreach(check IN ITEMS
        "help_ja|ja_JP.UTF-8|--help|使い方: pebbler .*囲碁の碁盤です。.*コマンドラインオプションのヘルプ.*Pebbler の対局ファイル"
        "help_C|C|--help|A board for the game of Go\\..*A game to open: a Pebbler process file"
        "unknown_option_de|de_DE.UTF-8|--bogus|Unbekannte Option 'bogus'")
    string(REPLACE "|" ";" fields "${check}")
    list(GET fields 0 name)
    list(GET fields 1 locale)
    list(GET fields 2 option)
    list(GET fields 3 expected)
    add_test(NAME translations.command_line_${name} COMMAND pebbler ${option})
    set_tests_properties(translations.command_line_${name} PROPERTIES
        ENVIRONMENT "${cli_env};LANG=${locale};LC_ALL=${locale}"
        PASS_REGULAR_EXPRESSION "${expected}")
endforeach()
