# add_layer(<name> [USES <layers>] [EXPOSES <libraries>] [HIDES <libraries>])
#
# A static library of everything under src/<name>. Its include folder holds nothing but a link to its own
# sources, so an include that runs against the layers does not compile.
function(add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "USES;EXPOSES;HIDES")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${name}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/src/app/main/")
    if(NOT sources)
        add_library(${name} INTERFACE)
        return()
    endif()

    set(includes ${PROJECT_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${includes})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${name} ${includes}/${name} SYMBOLIC)

    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${includes})
    target_link_libraries(${name} PUBLIC ${layer_USES} ${layer_EXPOSES} Threads::Threads PRIVATE ${layer_HIDES})
endfunction()

# add_program(<name> SOURCES <files or patterns> LINKS <targets>)
function(add_program name)
    cmake_parse_arguments(PARSE_ARGV 1 program "" "" "SOURCES;LINKS")
    file(GLOB sources CONFIGURE_DEPENDS ${program_SOURCES})
    if(TOPCORNER_SANITIZE)
        list(APPEND sources ${PROJECT_SOURCE_DIR}/tools/KeepLibrariesLoaded.cpp)
    endif()
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${program_LINKS})
    add_dependencies(${name} assets)
endfunction()
