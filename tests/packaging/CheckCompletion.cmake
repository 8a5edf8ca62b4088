cmake_minimum_required(VERSION 3.25)
# The bash completion of tesvo-cli against the built program: completing the first word
# offers exactly the commands `tesvo-cli --help` lists, completing "-" offers exactly the
# options that --help lists for the program and for each command, and --port and --only
# offer their values.
# Inputs: TESVO_CLI, COMPLETION (the completion file), BASH.
include(${CMAKE_CURRENT_LIST_DIR}/CliHelp.cmake)
tesvo_cli_help("${TESVO_CLI}" commands options)

# complete(<out-var> <before> <current>): what the completion offers for the word <current>
# of "tesvo-cli <before> <current>", sorted; <before> is split at its blanks.
function(complete out before current)
  execute_process(
    COMMAND "${BASH}" --noprofile --norc -c
      "source \"$0\" && COMP_WORDS=(tesvo-cli $1 \"$2\") && COMP_CWORD=$((\${#COMP_WORDS[@]} - 1)) && _tesvo_cli && printf '%s\\n' \"\${COMPREPLY[@]}\""
      "${COMPLETION}" "${before}" "${current}"
    OUTPUT_VARIABLE offered RESULT_VARIABLE status ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "completing '${before} ${current}' failed (${status}): ${err}")
  endif()
  string(STRIP "${offered}" offered)
  string(REPLACE "\n" ";" offered "${offered}")
  list(SORT offered)
  set(${out} "${offered}" PARENT_SCOPE)
endfunction()

set(sorted_commands ${commands})
list(SORT sorted_commands)
complete(offered "" "")
if(NOT offered STREQUAL sorted_commands)
  message(FATAL_ERROR "tesvo-cli <TAB> offers ${offered}; --help lists ${sorted_commands}")
endif()
complete(offered "--quiet --ini tesvo.ini" "")
if(NOT offered STREQUAL sorted_commands)
  message(FATAL_ERROR "after --quiet --ini FILE <TAB> offers ${offered}")
endif()

foreach(command "" ${commands})
  complete(offered "${command}" -)
  if(NOT offered STREQUAL options_${command})
    message(FATAL_ERROR
      "tesvo-cli ${command} -<TAB> offers ${offered}; --help lists ${options_${command}}")
  endif()
endforeach()

complete(offered "write --port" "")
if(NOT offered STREQUAL "COM1;COM2;COM3;COM4;LPT1;LPT2;LPT3;ftdi:0;gpio:gpiochip0")
  message(FATAL_ERROR "--port <TAB> offers ${offered}")
endif()
complete(offered "doctor --backend" "")
if(NOT offered STREQUAL "device;direct;ftdi;gpio;simulator")
  message(FATAL_ERROR "--backend <TAB> offers ${offered}")
endif()
complete(offered "write --only" "")
if(NOT offered STREQUAL "config;data;program")
  message(FATAL_ERROR "--only <TAB> offers ${offered}")
endif()
