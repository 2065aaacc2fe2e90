# Runs one Qt Test suite of the cross build under its emulator (Wine) and prints its report.
# Wine passes no QT_* variable to a Windows program and leaves QtTest's standard output empty,
# so the platform is given on the command line and the report goes through a file.
#
#   cmake -DEMULATOR=... -DSUITE=... -DREPORT=... -P RunQtTestUnderEmulator.cmake
file(REMOVE ${REPORT})
execute_process(COMMAND ${EMULATOR} ${SUITE} -platform offscreen -o ${REPORT},txt
    RESULT_VARIABLE status)
if(EXISTS ${REPORT})
    file(READ ${REPORT} report)
    message("${report}")
else()
    message("No report was written.")
endif()
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${SUITE} ended with ${status}")
endif()
