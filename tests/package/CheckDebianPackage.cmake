# Builds the package with cpack into WORK, installs it with dpkg into a scratch root (its own
# dpkg database, no maintainer scripts run) and checks what the menu entry needs: the program
# where Exec and Path point, Help.txt and tesvo.ini in that folder, the icon in the icon
# theme, the library dependencies in the control file, the README, the version, the real
# backend in tesvo.ini, and a tesvo-cli that runs.
# Inputs: BUILD_DIR, WORK, DPKG, DPKG_DEB.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

# check(<message> <condition>...): fails with the message unless the condition holds.
macro(check why)
  if(NOT (${ARGN}))
    message(FATAL_ERROR "${why}")
  endif()
endmacro()

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${ARGN}\nfailed (${status}):\n${out}\n${err}")
  endif()
  set(output "${out}" PARENT_SCOPE)
endfunction()

run(cpack -G DEB --config "${BUILD_DIR}/CPackConfig.cmake" -B "${WORK}/out")
file(GLOB packages "${WORK}/out/*.deb")
list(LENGTH packages count)
check("expected one package, found: ${packages}" count EQUAL 1)
list(GET packages 0 package)

run("${DPKG_DEB}" --field "${package}" Package Depends)
set(fields "${output}")
check("control file: ${fields}" fields MATCHES "Package: tesvo")
foreach(library libqt6widgets6 libqt6gui6 libqt6core6 libc6 libstdc\\+\\+6)
  check("${library} missing from the dependencies: ${fields}" fields MATCHES "Depends:.*${library}")
endforeach()

# dpkg on a root of its own: an empty database, the package's files unpacked under it. Only
# root may hand the files to root, as dpkg does; any other user unpacks the files alone.
set(root "${WORK}/root")
run(id -u)
if(output MATCHES "^0")
  file(MAKE_DIRECTORY "${root}/var/lib/dpkg/info" "${root}/var/lib/dpkg/updates")
  file(TOUCH "${root}/var/lib/dpkg/status")
  run("${DPKG}" --root=${root} --log=/dev/null --force-depends --force-script-chrootless
      --install "${package}")
  run("${DPKG}" --root=${root} --status tesvo)
  check("dpkg --status: ${output}" output MATCHES "Status: install ok installed")
else()
  run("${DPKG_DEB}" -x "${package}" "${root}")
endif()

set(entry "${root}/usr/share/applications/tesvo.desktop")
check("no menu entry at ${entry}" EXISTS "${entry}")
file(STRINGS "${entry}" lines)
foreach(line IN LISTS lines)
  if(line MATCHES "^(Exec|Path|Icon)=(.*)$")
    set(${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
  endif()
endforeach()
check("Exec=${Exec}" Exec STREQUAL "/usr/bin/tesvo %f")
check("Path=${Path}" Path STREQUAL "/usr/bin")
foreach(file tesvo tesvo-cli tesvo.ini Help.txt)
  check("${file} is not in ${Path}, where the entry starts tesvo" EXISTS "${root}${Path}/${file}")
endforeach()
check("no HEX type for the desktop" EXISTS "${root}/usr/share/mime/packages/tesvo.xml")
foreach(size 32x32 64x64)
  check("no ${size} icon named ${Icon}"
        EXISTS "${root}/usr/share/icons/hicolor/${size}/apps/${Icon}.png")
endforeach()

# One version: the package's is the one tesvo-cli (and the window's version box) gives.
run("${DPKG_DEB}" --field "${package}" Version)
string(STRIP "${output}" version)
run("${root}/usr/bin/tesvo-cli" --version)
check("tesvo-cli --version: ${output}, the package: ${version}"
      output STREQUAL "tesvo-cli ${version}\n")
check("no README in /usr/share/doc/tesvo" EXISTS "${root}/usr/share/doc/tesvo/README.md")
# The package is for programming real chips: its tesvo.ini reaches the ports through the
# device files, never the simulator the project's own file runs on.
file(STRINGS "${root}${Path}/tesvo.ini" backends REGEX "^portBackend=")
check("the package's tesvo.ini says ${backends}, not portBackend=device"
      backends STREQUAL "portBackend=device")

# The unpacked tesvo-cli reads the shipped file and lists its device rows.
run("${root}/usr/bin/tesvo-cli" --ini "${root}/usr/bin/tesvo.ini" devices)
check("tesvo-cli devices: ${output}" output MATCHES "PIC16F877A")
