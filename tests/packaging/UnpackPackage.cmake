# cmake -DZIP=<tesvo-windows.zip> -DOUT=<folder> -P UnpackPackage.cmake
# Unpacks the Windows package afresh into OUT, after checking that it lists every file the
# program needs beside itself; the guides keep the heading that names the Windows program.
execute_process(COMMAND ${CMAKE_COMMAND} -E tar tf ${ZIP}
  OUTPUT_VARIABLE listing RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${ZIP} cannot be listed")
endif()
foreach(file tesvo.exe tesvo-cli.exe iogate.sys tesvo.ini Help.txt Help-en.txt README.txt)
  string(FIND "${listing}" "tesvo/${file}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${ZIP} lacks tesvo/${file}; it lists:\n${listing}")
  endif()
endforeach()
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${ZIP} WORKING_DIRECTORY ${OUT}
  RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${ZIP} does not unpack")
endif()
foreach(guide Help.txt Help-en.txt)
  file(STRINGS ${OUT}/tesvo/${guide} heading LIMIT_COUNT 2 ENCODING UTF-8)
  list(GET heading 1 heading)
  if(NOT heading MATCHES "^ Tesvo for Windows  ")
    message(FATAL_ERROR "${guide} is headed \"${heading}\", not \" Tesvo for Windows  …\"")
  endif()
endforeach()
