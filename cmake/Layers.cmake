# tarn_layer(<target> <folder> USES <targets>...) makes one folder of src/ a library.
#
# Headers are included by their path below src/, but src/ itself is on no include path: each library
# publishes a link to its own folder alone. Including from a folder that is not linked fails to compile.
# A layer may use only layers made before it, so the order of the calls is the order of the layers.
function(tarn_layer target folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" USES)
    foreach(used IN LISTS arg_USES)
        if(used MATCHES "^tarn_" AND NOT TARGET ${used})
            message(FATAL_ERROR "${folder} uses ${used}, which is not a layer below it")
        endif()
    endforeach()
    set(source ${PROJECT_SOURCE_DIR}/src/${folder})
    set(published ${PROJECT_BINARY_DIR}/include/${target})

    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${published}/${parent})
    file(CREATE_LINK ${source} ${published}/${folder} SYMBOLIC)

    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${source}/*.cpp ${source}/*.h)
    add_library(${target} STATIC ${files})
    set_target_properties(${target} PROPERTIES AUTOMOC ON AUTOGEN_ORIGIN_DEPENDS OFF)
    # Otherwise moc would not run again when the glob finds a new header.
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
    target_include_directories(${target} PUBLIC ${published})
    target_link_libraries(${target} PUBLIC ${arg_USES})
endfunction()
