# The tesvo.ini beside the program in the build folder: the project's file, with a simulated
# 16F877A on LPT1 in the socket and that part selected, so the window built here works as a
# programmer at once. It is rewritten only when the project's file changes, so what the
# window saves on closing (port, selectDevice) stays until then.
function(tesvo_write_demo_settings source target)
  file(SHA256 ${source} source_hash)
  set(stamp ${target}.source-sha256)
  if(EXISTS ${target} AND EXISTS ${stamp})
    file(READ ${stamp} old_hash)
    if(old_hash STREQUAL source_hash)
      return()
    endif()
  endif()
  file(READ ${source} ini)
  string(REGEX MATCH "\\[device([0-9]+)\\][\r\n]+devName=PIC16F877A" row "${ini}")
  if(row)
    string(REGEX REPLACE "([\r\n])selectDevice=[0-9]*" "\\1selectDevice=${CMAKE_MATCH_1}" ini "${ini}")
  endif()
  if(NOT ini MATCHES "\\[simulator\\]")
    string(APPEND ini "\n; Added for the build folder: the simulated programmer's socket.\n"
           "[simulator]\npart=PIC16F877A\nport=LPT1\n")
  endif()
  file(WRITE ${target} "${ini}")
  file(WRITE ${stamp} "${source_hash}")
endfunction()
