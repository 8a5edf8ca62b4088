# cmake -DSOURCE=<project folder> -DGUI=<tesvo.exe> -DCLI=<tesvo-cli.exe> -DDRIVER=<iogate.sys>
#   -DOUT=<zip> -DSTRIP=<the cross toolchain's strip> -P WindowsPackage.cmake
# The Windows package: one folder "tesvo" with tesvo.exe, tesvo-cli.exe, iogate.sys, tesvo.ini,
# the user's guides Help.txt and Help-en.txt and README.txt (the README the version box points
# to), in one zip file. Its
# tesvo.ini reaches the port through the port instructions (portBackend=direct), the hardware
# the program is for. The texts get CR LF line ends, which every Windows editor shows, and
# the guides and README.txt a UTF-8 byte-order mark, by which Notepad knows them.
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

include(${SOURCE}/cmake/ShippedSettings.cmake)
file(READ ${SOURCE}/tesvo.ini ini)
tesvo_shipped_settings("${ini}" direct ini)
crlf("${ini}" ini)
file(WRITE ${stage}/tesvo.ini "${ini}")

# A UTF-8 text for Notepad: CR LF line ends and the byte-order mark.
function(windows_text source target)
  file(READ ${source} text)
  crlf("${text}" text)
  string(ASCII 239 187 191 bom)
  string(SUBSTRING "${text}" 0 3 head)
  if(NOT "${head}" STREQUAL "${bom}")
    string(PREPEND text "${bom}")
  endif()
  file(WRITE ${target} "${text}")
endfunction()
windows_text(${SOURCE}/Help.txt ${stage}/Help.txt)
windows_text(${SOURCE}/Help-en.txt ${stage}/Help-en.txt)
windows_text(${SOURCE}/README.md ${stage}/README.txt)

file(REMOVE ${OUT})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E tar cf ${OUT} --format=zip tesvo
  WORKING_DIRECTORY ${stage}/..
  RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "the zip file ${OUT} could not be written")
endif()
