# Runs chmcmd on the help project and puts the result in place only when it is whole.
# chmcmd reports broken links and missing files as warnings and still exits with 0,
# so its output is read: any warning or error fails the build.
#
# With LANGUAGE (a translation's folder, "ja") the help file opens at that language's
# contents page: the project is copied with its pages into a work folder of its own and
# its front page, title and language changed there, so that each file holds every page.
if(LANGUAGE)
    set(project_dir ${WORK_DIR}/${LANGUAGE})
    file(REMOVE_RECURSE ${project_dir})
    get_filename_component(source_dir ${PROJECT_FILE} DIRECTORY)
    file(COPY ${source_dir}/ DESTINATION ${project_dir}
         FILES_MATCHING PATTERN "*.html" PATTERN "*.css" PATTERN "*.png" PATTERN "*.hhc" PATTERN "*.hhk")
    file(READ ${PROJECT_FILE} project)
    set(lcid_de "0x407 German (Germany)")
    set(lcid_ja "0x411 Japanese")
    set(lcid_ko "0x412 Korean")
    set(lcid_zh_CN "0x804 Chinese (PRC)")
    set(lcid_zh_TW "0x404 Chinese (Taiwan)")
    string(REPLACE "Compiled file=PebblerHelp.chm" "Compiled file=PebblerHelp_${LANGUAGE}.chm"
           project "${project}")
    string(REPLACE "Default topic=index.html" "Default topic=${LANGUAGE}/index.html" project "${project}")
    string(REPLACE "\"index.html\",\"index.html\"" "\"${LANGUAGE}/index.html\",\"${LANGUAGE}/index.html\""
           project "${project}")
    if(lcid_${LANGUAGE})
        string(REPLACE "Language=0x409 English (United States)" "Language=${lcid_${LANGUAGE}}"
               project "${project}")
    endif()
    file(WRITE ${project_dir}/PebblerHelp.hhp "${project}")
    set(PROJECT_FILE ${project_dir}/PebblerHelp.hhp)
    set(WORK_DIR ${project_dir})
    set(compiled PebblerHelp_${LANGUAGE}.chm)
else()
    set(compiled PebblerHelp.chm)
endif()

file(REMOVE ${WORK_DIR}/${compiled})
execute_process(
    COMMAND ${CHMCMD} ${PROJECT_FILE}
    WORKING_DIRECTORY ${WORK_DIR}
    RESULT_VARIABLE result
    OUTPUT_VARIABLE out
    ERROR_VARIABLE out)
if(NOT result EQUAL 0 OR out MATCHES "(Warning|Error|Can't|not found|couldn't)")
    message(FATAL_ERROR "chmcmd failed on ${PROJECT_FILE} (exit ${result}):\n${out}")
endif()
if(NOT EXISTS ${WORK_DIR}/${compiled})
    message(FATAL_ERROR "chmcmd wrote no ${compiled}:\n${out}")
endif()
get_filename_component(output_dir ${OUTPUT} DIRECTORY)
file(MAKE_DIRECTORY ${output_dir})
file(COPY_FILE ${WORK_DIR}/${compiled} ${OUTPUT})
