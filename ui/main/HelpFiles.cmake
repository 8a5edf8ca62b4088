# tesvo_help_files(FOLDER): the user's guides, Help.txt (Japanese) and Help-en.txt (English),
# written into FOLDER beside the program and installed from there. The guides are written for
# the Windows program; elsewhere the heading names the program as its window does, plain
# Tesvo, and the rest stays as written.
function(tesvo_help_files folder)
  foreach(name Help.txt Help-en.txt)
    set(source ${PROJECT_SOURCE_DIR}/${name})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
    file(READ ${source} text)
    if(NOT WIN32)
      string(REGEX MATCH "^=+\n Tesvo for Windows  [^\n]+\n" heading "${text}")
      if(NOT heading)
        message(FATAL_ERROR "${source} does not start with the heading \" Tesvo for Windows  …\"")
      endif()
      string(REPLACE " Tesvo for Windows  " " Tesvo  " linux_heading "${heading}")
      string(LENGTH "${heading}" length)
      string(SUBSTRING "${text}" ${length} -1 rest)
      set(text "${linux_heading}${rest}")
    endif()
    # Copied only when it changed, so that the guide's time is that of its last change.
    file(WRITE ${folder}/${name}.made "${text}")
    configure_file(${folder}/${name}.made ${folder}/${name} COPYONLY)
    install(FILES ${folder}/${name} DESTINATION ${TESVO_INSTALL_DATA_DIR} COMPONENT gui)
  endforeach()
endfunction()
