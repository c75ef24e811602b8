# The languages Pebbler is translated into, the tools, and the sources whose texts are
# translated; included where the translations are built and where they are checked.
set(PEBBLER_TS_DIR ${PROJECT_SOURCE_DIR}/translations)
find_program(PEBBLER_LRELEASE lrelease HINTS /usr/lib/qt6/bin REQUIRED)
find_program(PEBBLER_LUPDATE lupdate HINTS /usr/lib/qt6/bin REQUIRED)

set(PEBBLER_LANGUAGES de ja ko zh_CN zh_TW)
# The texts a person sees, wherever they are written.
file(GLOB_RECURSE translated_sources CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/ui/*.cpp ${PROJECT_SOURCE_DIR}/ui/*.h
    ${PROJECT_SOURCE_DIR}/app/*.cpp ${PROJECT_SOURCE_DIR}/app/*.h
    ${PROJECT_SOURCE_DIR}/files/*.cpp ${PROJECT_SOURCE_DIR}/files/*.h
    ${PROJECT_SOURCE_DIR}/game/*.cpp ${PROJECT_SOURCE_DIR}/game/*.h
    ${PROJECT_SOURCE_DIR}/model/*.cpp ${PROJECT_SOURCE_DIR}/model/*.h
    ${PROJECT_SOURCE_DIR}/diagram/*.cpp ${PROJECT_SOURCE_DIR}/diagram/*.h
    ${PROJECT_SOURCE_DIR}/gtp/*.cpp ${PROJECT_SOURCE_DIR}/gtp/*.h
    ${PROJECT_SOURCE_DIR}/library/*.cpp ${PROJECT_SOURCE_DIR}/library/*.h)
