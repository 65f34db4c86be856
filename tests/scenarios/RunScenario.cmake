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

# Each later line "# relaunch: ..." runs the game again on the same save; @DIR@ names this
# folder, for the next run's script. Their output follows the first run's.
get_filename_component(dir ${SCRIPT} DIRECTORY)
file(STRINGS ${SCRIPT} relaunches REGEX "^# relaunch:")
foreach(relaunch ${relaunches})
  string(REGEX REPLACE "^# relaunch:" "" line "${relaunch}")
  string(REPLACE "@SAVE@" "${WORK}/save.db" line "${line}")
  string(REPLACE "@DIR@" "${dir}" line "${line}")
  separate_arguments(again UNIX_COMMAND "${line}")
  execute_process(
    COMMAND ${SIM} sim ${again}
    OUTPUT_VARIABLE more
    ERROR_VARIABLE errors
    RESULT_VARIABLE code)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "forgeslice sim exited with ${code} on relaunch:\n${errors}")
  endif()
  string(APPEND actual "${more}")
endforeach()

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
