# Renders note text and the catalogue to sounds, excerpts and pictures, with the tools of server/renderer/.
#
#   game_sounds            target: assets/sounds/NAME.notes -> ${LEITMOTIF_MEDIA_DIR}/sounds/NAME.ogg
#   LEITMOTIF_SOUND_FILES  the files it makes; a target that uses them must depend on game_sounds
#   catalogue_media        target: the excerpts and pictures that the local server serves

set(LEITMOTIF_MEDIA_DIR "${CMAKE_BINARY_DIR}/media" CACHE PATH "Folder of the rendered sounds and pictures")
option(LEITMOTIF_RENDER_MEDIA "Render the media; when off, use what another build left in LEITMOTIF_MEDIA_DIR" ON)

set(LEITMOTIF_CATALOGUE "${PROJECT_SOURCE_DIR}/server/data/catalogue.yaml")

# FluidSynth and Fontconfig keep allocations until exit, which would fail a sanitized build.
set(run_renderer ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0)

file(GLOB sound_sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/assets/sounds/*.notes")
set(LEITMOTIF_SOUND_FILES "")
foreach(source IN LISTS sound_sources)
    cmake_path(GET source STEM name)
    set(sound "${LEITMOTIF_MEDIA_DIR}/sounds/${name}.ogg")
    list(APPEND LEITMOTIF_SOUND_FILES "${sound}")
    if(LEITMOTIF_RENDER_MEDIA)
        add_custom_command(OUTPUT "${sound}"
            COMMAND ${run_renderer} $<TARGET_FILE:leitmotif-render-audio> sound "${source}" "${sound}"
            DEPENDS leitmotif-render-audio "${source}"
            COMMENT "Rendering the sound ${name}" VERBATIM)
    endif()
endforeach()
add_custom_target(game_sounds ALL DEPENDS ${LEITMOTIF_SOUND_FILES})

set(excerpts_stamp "${LEITMOTIF_MEDIA_DIR}/excerpts.stamp")
set(pictures_stamp "${LEITMOTIF_MEDIA_DIR}/pictures.stamp")
if(LEITMOTIF_RENDER_MEDIA)
    add_custom_command(OUTPUT "${excerpts_stamp}"
        COMMAND ${run_renderer} $<TARGET_FILE:leitmotif-render-audio> excerpts "${LEITMOTIF_CATALOGUE}"
                "${LEITMOTIF_MEDIA_DIR}/served/tunes"
        COMMAND ${CMAKE_COMMAND} -E touch "${excerpts_stamp}"
        DEPENDS leitmotif-render-audio "${LEITMOTIF_CATALOGUE}"
        COMMENT "Rendering the excerpts" VERBATIM)
    add_custom_command(OUTPUT "${pictures_stamp}"
        COMMAND ${run_renderer} $<TARGET_FILE:leitmotif-render-pictures> "${LEITMOTIF_CATALOGUE}"
                "${LEITMOTIF_MEDIA_DIR}/served"
        COMMAND ${CMAKE_COMMAND} -E touch "${pictures_stamp}"
        DEPENDS leitmotif-render-pictures "${LEITMOTIF_CATALOGUE}"
        COMMENT "Drawing the posters, icons and avatars" VERBATIM)
endif()
add_custom_target(catalogue_media ALL DEPENDS "${excerpts_stamp}" "${pictures_stamp}")
