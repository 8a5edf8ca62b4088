# tesvo_shipped_settings(<text> <backend> <out-var>): the project's tesvo.ini as a package ships
# it. The project's file runs on the simulator, so that the build folder and the tests need no
# hardware; a package is installed to program real chips, so its file names the backend that
# reaches the ports of its platform. Used in project and in script mode.
function(tesvo_shipped_settings text backend out)
  string(REGEX MATCHALL "\nportBackend=[^\r\n]*" backends "${text}")
  list(LENGTH backends count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "tesvo.ini must hold exactly one portBackend= line, not ${count}")
  endif()
  string(REGEX REPLACE "\nportBackend=[^\r\n]*" "\nportBackend=${backend}" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
