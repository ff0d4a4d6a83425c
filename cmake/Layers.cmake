# pelmora_layer(<target> FOLDER <folder under src/> [EXCEPT <file>] [USES <targets>...])
#
# A library of every source in a folder. Its include path holds a link to that folder and nothing else, so a
# layer can include only itself and the layers that it names: an include that points the wrong way does not compile.
function(pelmora_layer target)
    cmake_parse_arguments(LAYER "" "FOLDER;EXCEPT" "USES" ${ARGN})
    set(folder "${PROJECT_SOURCE_DIR}/src/${LAYER_FOLDER}")
    set(view "${PROJECT_BINARY_DIR}/layers/${target}")
    cmake_path(GET LAYER_FOLDER PARENT_PATH parent)
    file(MAKE_DIRECTORY "${view}/${parent}")
    if(NOT EXISTS "${view}/${LAYER_FOLDER}")
        file(CREATE_LINK "${folder}" "${view}/${LAYER_FOLDER}" SYMBOLIC)
    endif()

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
    list(REMOVE_ITEM sources "${folder}/${LAYER_EXCEPT}")
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC "${view}")
    target_link_libraries(${target} PUBLIC ${LAYER_USES})
endfunction()
