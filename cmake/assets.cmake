# Packages assets/ together with the rendered sounds and the system's fonts and flags, as the library `game_assets`.

find_file(INTER_REGULAR Inter-Regular.otf PATHS /usr/share/fonts/opentype/inter REQUIRED)
find_file(INTER_SEMIBOLD Inter-SemiBold.otf PATHS /usr/share/fonts/opentype/inter REQUIRED)
find_file(BEBAS_NEUE BebasNeue-Bold.otf PATHS /usr/share/fonts/opentype/bebas-neue REQUIRED)
find_file(MATERIAL_ICONS MaterialIcons-Regular.ttf
    PATHS /usr/share/fonts/truetype/material-design-icons-iconfont REQUIRED)
find_path(FLAGS_DIR fr.png PATHS /usr/share/iso-flags-png-320x240 REQUIRED)

set(assets_dir ${PROJECT_SOURCE_DIR}/assets)
file(GLOB_RECURSE own_assets CONFIGURE_DEPENDS ${assets_dir}/*)
list(FILTER own_assets EXCLUDE REGEX "/assets/(sounds|translations)/")
file(GLOB flags ${FLAGS_DIR}/??.png)

# The table is kept as one file per area; header.csv holds the two rows that name the languages.
set(LEITMOTIF_TRANSLATION_TABLE ${CMAKE_BINARY_DIR}/translations.csv)
file(GLOB areas CONFIGURE_DEPENDS ${assets_dir}/translations/*.csv)
list(REMOVE_ITEM areas ${assets_dir}/translations/header.csv)
list(PREPEND areas ${assets_dir}/translations/header.csv)
add_custom_command(OUTPUT ${LEITMOTIF_TRANSLATION_TABLE}
    COMMAND ${CMAKE_COMMAND} -E cat ${areas} > ${LEITMOTIF_TRANSLATION_TABLE} DEPENDS ${areas})

set(packaged "")
set(entries "")
set(index "")
macro(package folder)
    foreach(file ${ARGN})
        cmake_path(GET file FILENAME name)
        string(APPEND entries "<file alias=\"${folder}${name}\">${file}</file>\n")
        string(APPEND index "${folder}${name}\n")
        list(APPEND packaged ${file})
    endforeach()
endmacro()

foreach(asset ${own_assets})
    cmake_path(RELATIVE_PATH asset BASE_DIRECTORY ${assets_dir} OUTPUT_VARIABLE folder)
    cmake_path(REMOVE_FILENAME folder)
    package("${folder}" ${asset})
endforeach()
package("" ${LEITMOTIF_TRANSLATION_TABLE})
package(fonts/ ${INTER_REGULAR} ${INTER_SEMIBOLD} ${BEBAS_NEUE} ${MATERIAL_ICONS})
package(flags/ ${flags})
package(sounds/ ${LEITMOTIF_SOUND_FILES})

# Reading this list at start-up is much quicker than walking the bundle.
file(CONFIGURE OUTPUT index.txt CONTENT "${index}")
package("" ${CMAKE_BINARY_DIR}/index.txt)

file(CONFIGURE OUTPUT assets.qrc CONTENT "<RCC><qresource prefix=\"/assets\">\n${entries}</qresource></RCC>\n")

# The assembler embeds the bundle at once, where a compiler would chew on megabytes of array literal.
set(bundle ${CMAKE_BINARY_DIR}/assets.rcc)
add_custom_command(OUTPUT ${bundle}
    COMMAND Qt6::rcc --binary --no-compress -o ${bundle} ${CMAKE_BINARY_DIR}/assets.qrc
    DEPENDS ${CMAKE_BINARY_DIR}/assets.qrc ${packaged})
file(CONFIGURE OUTPUT assets.cpp CONTENT [[
asm(".pushsection .rodata; .balign 16; .globl packagedAssets; packagedAssets: .incbin \"@bundle@\"; .popsection");
]] @ONLY)
add_library(game_assets STATIC ${CMAKE_BINARY_DIR}/assets.cpp ${bundle})
set_source_files_properties(${CMAKE_BINARY_DIR}/assets.cpp PROPERTIES OBJECT_DEPENDS ${bundle})
set_target_properties(game_assets PROPERTIES CXX_COMPILER_LAUNCHER "")
add_dependencies(game_assets game_sounds)
