# cmake -DCOMMAND=<list> -DEXPECT=<regex> -P ExpectRefused.cmake: passes when the command fails
# and its output matches EXPECT.
execute_process(COMMAND ${COMMAND} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(result EQUAL 0)
    message(FATAL_ERROR "accepted, but should have been refused: ${COMMAND}\n${out}${err}")
endif()
if(NOT "${out}${err}" MATCHES "${EXPECT}")
    message(FATAL_ERROR "refused without naming \"${EXPECT}\":\n${out}${err}")
endif()
message(STATUS "refused as expected:\n${out}${err}")
