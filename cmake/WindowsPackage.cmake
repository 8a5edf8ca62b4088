# cmake -DSOURCE=<project folder> -DGUI=<tesvo.exe> -DCLI=<tesvo-cli.exe> -DDRIVER=<iogate.sys>
#   -DOUT=<zip> -DSTRIP=<the cross toolchain's strip> -P WindowsPackage.cmake
# The Windows package: one folder "tesvo" with tesvo.exe, tesvo-cli.exe, iogate.sys, tesvo.ini
# and Help.txt, in one zip file. Its tesvo.ini reaches the port through the port instructions
# (portBackend=direct), the hardware the program is for. The texts get CR LF line ends, which
# every Windows editor shows, and Help.txt a UTF-8 byte-order mark, by which Notepad knows it.
get_filename_component(stage ${OUT} DIRECTORY)
set(stage ${stage}/package/tesvo)
file(REMOVE_RECURSE ${stage})
file(MAKE_DIRECTORY ${stage})
file(COPY ${GUI} ${CLI} ${DRIVER} DESTINATION ${stage})
# The programs without their debugging information; the driver exactly as built and checked.
foreach(program ${GUI} ${CLI})
  get_filename_component(name ${program} NAME)
  execute_process(COMMAND ${STRIP} --strip-debug ${stage}/${name} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${STRIP} failed on ${name}")
  endif()
endforeach()

function(crlf text out)
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE "\n" "\r\n" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

file(READ ${SOURCE}/tesvo.ini ini)
string(REGEX MATCHALL "\nportBackend=[^\r\n]*" backends "${ini}")
list(LENGTH backends count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "tesvo.ini must hold exactly one portBackend= line, not ${count}")
endif()
string(REGEX REPLACE "\nportBackend=[^\r\n]*" "\nportBackend=direct" ini "${ini}")
crlf("${ini}" ini)
file(WRITE ${stage}/tesvo.ini "${ini}")

file(READ ${SOURCE}/Help.txt help)
crlf("${help}" help)
string(ASCII 239 187 191 bom)
string(SUBSTRING "${help}" 0 3 head)
if(NOT "${head}" STREQUAL "${bom}")
  string(PREPEND help "${bom}")
endif()
file(WRITE ${stage}/Help.txt "${help}")

file(REMOVE ${OUT})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E tar cf ${OUT} --format=zip tesvo
  WORKING_DIRECTORY ${stage}/..
  RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "the zip file ${OUT} could not be written")
endif()
