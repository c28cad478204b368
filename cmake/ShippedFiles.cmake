# The files that lie beside the executable: reports, pictures, the sound and the help text.

file(GLOB shipped_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/shipped/* ${PROJECT_SOURCE_DIR}/reports/*.rpt)
set(shipped_files)
foreach(source IN LISTS shipped_sources)
    cmake_path(GET source FILENAME name)
    set(copy ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${name})
    add_custom_command(OUTPUT ${copy} DEPENDS ${source} COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy})
    list(APPEND shipped_files ${copy})
endforeach()

add_custom_target(shipped ALL DEPENDS ${shipped_files})
