# Runs chmcmd on the help project and puts the result in place only when it is whole.
# chmcmd reports broken links and missing files as warnings and still exits with 0,
# so its output is read: any warning or error fails the build.
file(REMOVE ${WORK_DIR}/PebblerHelp.chm)
execute_process(
    COMMAND ${CHMCMD} ${PROJECT_FILE}
    WORKING_DIRECTORY ${WORK_DIR}
    RESULT_VARIABLE result
    OUTPUT_VARIABLE out
    ERROR_VARIABLE out)
if(NOT result EQUAL 0 OR out MATCHES "(Warning|Error|Can't|not found|couldn't)")
    message(FATAL_ERROR "chmcmd failed on ${PROJECT_FILE} (exit ${result}):\n${out}")
endif()
if(NOT EXISTS ${WORK_DIR}/PebblerHelp.chm)
    message(FATAL_ERROR "chmcmd wrote no PebblerHelp.chm:\n${out}")
endif()
get_filename_component(output_dir ${OUTPUT} DIRECTORY)
file(MAKE_DIRECTORY ${output_dir})
file(COPY_FILE ${WORK_DIR}/PebblerHelp.chm ${OUTPUT})
