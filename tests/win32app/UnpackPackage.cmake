# cmake -DZIP=<tesvo-windows.zip> -DOUT=<folder> -P UnpackPackage.cmake
# Unpacks the Windows package afresh into OUT, after checking that it lists every file the
# program needs beside itself.
execute_process(COMMAND ${CMAKE_COMMAND} -E tar tf ${ZIP}
  OUTPUT_VARIABLE listing RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${ZIP} cannot be listed")
endif()
foreach(file tesvo.exe tesvo-cli.exe iogate.sys tesvo.ini Help.txt README.txt)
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
