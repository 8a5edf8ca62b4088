# tesvo_platform_sources(TARGET FOLDER): the code that exists once per operating system sits in
# FOLDER/linux/ and FOLDER/windows/ under the same file names; the build takes the folder of the
# system it builds for. FOLDER is relative to the calling CMakeLists' folder.
function(tesvo_platform_sources target folder)
  if(WIN32)
    set(platform windows)
  else()
    set(platform linux)
  endif()
  get_filename_component(base ${folder} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  file(GLOB sources CONFIGURE_DEPENDS ${base}/${platform}/*.cpp)
  target_sources(${target} PRIVATE ${sources})
endfunction()
