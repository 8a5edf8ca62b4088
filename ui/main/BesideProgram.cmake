# Copies the project's tesvo.ini beside the program in the build folder, so the window built
# here runs as after installing (the shipped file starts on the simulated 16F877A on LPT1).
# The copy is renewed only when the project's file changes, so what the window saves on
# closing (port, selectDevice) stays until then.
function(tesvo_copy_settings_beside_program source target)
  file(SHA256 ${source} source_hash)
  set(stamp ${target}.source-sha256)
  if(EXISTS ${target} AND EXISTS ${stamp})
    file(READ ${stamp} old_hash)
    if(old_hash STREQUAL source_hash)
      return()
    endif()
  endif()
  configure_file(${source} ${target} COPYONLY)
  file(WRITE ${stamp} "${source_hash}")
endfunction()
