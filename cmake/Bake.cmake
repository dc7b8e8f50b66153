# Turns the sources in content/ into the stored assets, one rule for each file.
set(TOPCORNER_ASSETS ${PROJECT_BINARY_DIR}/share/topcorner)
set(content ${PROJECT_SOURCE_DIR}/content)
set(bakers ${PROJECT_SOURCE_DIR}/tools/bake)

# bake(<asset> FROM <files it depends on> RUN <command>), where <OUT> in the command is the asset's file.
function(bake asset)
    cmake_parse_arguments(PARSE_ARGV 1 rule "" "" "FROM;RUN")
    set(out ${TOPCORNER_ASSETS}/${asset})
    list(TRANSFORM rule_RUN REPLACE "<OUT>" ${out})
    add_custom_command(OUTPUT ${out} COMMAND ${rule_RUN} DEPENDS ${rule_FROM} COMMENT "Baking ${asset}" VERBATIM)
    set_property(GLOBAL APPEND PROPERTY baked_assets ${out})
endfunction()

# The paths, without their extension, of the files of one kind under content/<folder>.
function(sources_in result folder extension)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${content}/${folder} ${content}/${folder}/*.${extension})
    list(TRANSFORM files REPLACE "\\.${extension}$" "")
    set(${result} ${files} PARENT_SCOPE)
endfunction()

# The lines of content/<file> that are not comments, each once.
function(entries_in result file)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${content}/${file})
    file(STRINGS ${content}/${file} lines ENCODING UTF-8 REGEX "^[^#]")
    list(REMOVE_DUPLICATES lines)
    set(${result} ${lines} PARENT_SCOPE)
endfunction()

sources_in(pictures art svg)
foreach(name IN LISTS pictures)
    bake(${name}.png FROM ${content}/art/${name}.svg RUN rsvg-convert --output <OUT> ${content}/art/${name}.svg)
endforeach()

entries_in(icons icons.txt)
foreach(line IN LISTS icons)
    string(REGEX MATCH "^([^ ]+) +(.+)$" line ${line})
    bake(Icons/${CMAKE_MATCH_1}.png FROM ${bakers}/icon.sh RUN ${bakers}/icon.sh ${CMAKE_MATCH_2} <OUT>)
endforeach()

# The flags of the teams whose row names a country code; the others are drawn in art/Flags.
entries_in(teams tables/teams.csv)
foreach(row IN LISTS teams)
    if(row MATCHES "^[^,]+,[^,]+, *([a-z][a-z]),")
        set(flag /usr/share/iso-flags-svg/country-4x3/${CMAKE_MATCH_1}.svg)
        bake(Flags/${CMAKE_MATCH_1}.png RUN rsvg-convert --width 160 --height 120 --output <OUT> ${flag})
    endif()
endforeach()

# Italian is one of the game's languages, but Italy is not among the teams.
bake(Flags/it.png RUN rsvg-convert --width 160 --height 120 --output <OUT> /usr/share/iso-flags-svg/country-4x3/it.svg)

sources_in(sounds sounds sh)
foreach(name IN LISTS sounds)
    set(recipe ${content}/sounds/${name}.sh)
    # The sound manager looks for its own sounds under "Sound".
    string(REGEX REPLACE "^Sounds/match/" "Sound/" asset Sounds/${name})
    bake(${asset}.wav FROM ${recipe} ${bakers}/sound.sh RUN ${bakers}/sound.sh ${recipe} <OUT>)
endforeach()

sources_in(tables tables csv)
foreach(name IN LISTS tables)
    bake(tables/${name}.csv FROM ${content}/tables/${name}.csv RUN cp ${content}/tables/${name}.csv <OUT>)
endforeach()

file(GLOB texts CONFIGURE_DEPENDS ${content}/texts/*.csv)
bake(Localization.csv FROM ${texts} ${bakers}/texts.sh RUN ${bakers}/texts.sh <OUT> ${texts})

foreach(font Lato-BlackItalic Lato-Bold)
    bake(Fonts/${font}.ttf RUN cp /usr/share/fonts/truetype/lato/${font}.ttf <OUT>)
endforeach()

get_property(baked GLOBAL PROPERTY baked_assets)
add_custom_target(assets DEPENDS ${baked})
