# Runs one scenario: cmake -DSIM=forgeslice -DSCRIPT=x.input -DEXPECTED=x.expected -DWORK=dir -P
# With the environment variable FS_UPDATE_SCENARIOS=1 it writes the expected file instead.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

set(options "")
file(STRINGS ${SCRIPT} first LIMIT_COUNT 1)
if(first MATCHES "^# sim:(.*)$")
  # @SAVE@ names a save file that starts missing in every run.
  string(REPLACE "@SAVE@" "${WORK}/save.db" line "${CMAKE_MATCH_1}")
  separate_arguments(options UNIX_COMMAND "${line}")
endif()

execute_process(
  COMMAND ${SIM} sim --input ${SCRIPT} ${options}
  OUTPUT_VARIABLE actual
  ERROR_VARIABLE errors
  RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "forgeslice sim exited with ${code}:\n${errors}")
endif()

if("$ENV{FS_UPDATE_SCENARIOS}" STREQUAL "1")
  file(WRITE ${EXPECTED} "${actual}")
  message(STATUS "wrote ${EXPECTED}")
  return()
endif()
if(NOT EXISTS ${EXPECTED})
  file(WRITE ${WORK}/actual.jsonl "${actual}")
  message(FATAL_ERROR "${EXPECTED} is missing; the output is in ${WORK}/actual.jsonl "
                      "(run with FS_UPDATE_SCENARIOS=1 to take it as expected)")
endif()
file(READ ${EXPECTED} expected)
if(NOT actual STREQUAL expected)
  file(WRITE ${WORK}/actual.jsonl "${actual}")
  execute_process(COMMAND diff -u ${EXPECTED} ${WORK}/actual.jsonl OUTPUT_VARIABLE difference)
  message(FATAL_ERROR "the output differs from ${EXPECTED}:\n${difference}")
endif()
