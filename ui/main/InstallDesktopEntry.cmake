# Run by `cmake --install`: writes the menu entry for the prefix being installed to (which
# `--prefix` may change after configuring). The entry starts the program in its own folder
# (HELP looks for Help.txt there, beside the program and in the prefix's share/tesvo) and
# gives it the file it is started for (%f).
# Inputs: TESVO_DESKTOP_TEMPLATE, TESVO_BINDIR and TESVO_DATADIR (relative to the prefix or
# absolute), TESVO_STAGING (a folder of the build tree to write the entry in first).
foreach(dir TESVO_BINDIR TESVO_DATADIR)
  if(IS_ABSOLUTE "${${dir}}")
    set(${dir}_FULL "${${dir}}")
  else()
    set(${dir}_FULL "${CMAKE_INSTALL_PREFIX}/${${dir}}")
  endif()
endforeach()

set(TESVO_PROGRAM_DIR "${TESVO_BINDIR_FULL}")
# An Exec argument is quoted when it holds anything but plain path characters; inside the
# quotes ", `, $ and \ take a backslash, and the file's own escaping doubles each backslash.
set(program "${TESVO_PROGRAM_DIR}/tesvo")
if(program MATCHES "^[A-Za-z0-9_./+-]+$")
  set(TESVO_EXEC "${program}")
else()
  string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" quoted "${program}")
  string(REPLACE "\\" "\\\\" quoted "${quoted}")
  set(TESVO_EXEC "\"${quoted}\"")
endif()
string(REPLACE "\\" "\\\\" TESVO_PROGRAM_DIR "${TESVO_PROGRAM_DIR}")

configure_file("${TESVO_DESKTOP_TEMPLATE}" "${TESVO_STAGING}/tesvo.desktop" @ONLY)
file(INSTALL DESTINATION "${TESVO_DATADIR_FULL}/applications" TYPE FILE
     FILES "${TESVO_STAGING}/tesvo.desktop")
