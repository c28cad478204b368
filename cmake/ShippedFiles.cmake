# The files that lie beside the executable: the blank database, reports, pictures, the sound and the help text.

file(GLOB shipped_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/shipped/* ${PROJECT_SOURCE_DIR}/reports/*.rpt)
set(shipped_files)
foreach(source IN LISTS shipped_sources)
    cmake_path(GET source FILENAME name)
    set(copy ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${name})
    add_custom_command(OUTPUT ${copy} DEPENDS ${source} COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy})
    list(APPEND shipped_files ${copy})
endforeach()

# The blank database is generated from the schema's definition.
add_executable(make_template ${PROJECT_SOURCE_DIR}/src/tools/MakeTemplate.cpp)
target_link_libraries(make_template PRIVATE tarn_core)
set_target_properties(make_template PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tools)
set(template ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/tarn.bak)
add_custom_command(OUTPUT ${template} DEPENDS make_template
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}
    COMMAND make_template ${template})
list(APPEND shipped_files ${template})

add_custom_target(shipped ALL DEPENDS ${shipped_files})
add_dependencies(shipped tarn_sound)
