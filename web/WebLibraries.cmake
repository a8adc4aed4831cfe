# The libraries of the browser build, built by scripts/build-web.sh into its prefix (passed
# as CMAKE_PREFIX_PATH): SDL2 with its image, mixer and ttf libraries, FreeType, Box2D, Rubber
# Band, libogg, libvorbis and libwebp, and the header-only glm and nlohmann_json.

# Exceptions are off by default in emscripten; the game reports bad files through them.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

find_package(SDL2 REQUIRED)
# SDL2_image reads PNG with its own stb reader here, yet its package file still asks for
# libpng's target: an empty one satisfies it.
if(NOT TARGET PNG::PNG)
  add_library(PNG::PNG INTERFACE IMPORTED)
endif()
find_package(SDL2_image REQUIRED)
find_package(SDL2_mixer REQUIRED)
find_package(SDL2_ttf REQUIRED)
find_package(box2d REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)

# The libraries are static here, and their packages name them so: the game links them by
# their usual names.
foreach(library SDL2::SDL2 SDL2_image::SDL2_image SDL2_mixer::SDL2_mixer SDL2_ttf::SDL2_ttf)
  if(NOT TARGET ${library})
    add_library(${library} ALIAS ${library}-static)
  endif()
endforeach()

# Rubber Band is built from its one source file (scripts/build-web.sh), with no package file.
find_library(FF_RUBBERBAND rubberband REQUIRED)
find_path(FF_RUBBERBAND_INCLUDE rubberband/RubberBandStretcher.h REQUIRED)
add_library(RubberBand::RubberBand STATIC IMPORTED)
set_target_properties(RubberBand::RubberBand PROPERTIES IMPORTED_LOCATION ${FF_RUBBERBAND}
                      INTERFACE_INCLUDE_DIRECTORIES ${FF_RUBBERBAND_INCLUDE})

# The clips' Ogg Vorbis reader, on libvorbis and libogg, static as the rest.
find_library(FF_VORBISFILE vorbisfile REQUIRED)
find_library(FF_VORBIS vorbis REQUIRED)
find_library(FF_OGG ogg REQUIRED)
find_path(FF_VORBIS_INCLUDE vorbis/vorbisfile.h REQUIRED)
add_library(Vorbis::vorbisfile INTERFACE IMPORTED)
set_target_properties(Vorbis::vorbisfile PROPERTIES
                      INTERFACE_LINK_LIBRARIES "${FF_VORBISFILE};${FF_VORBIS};${FF_OGG}"
                      INTERFACE_INCLUDE_DIRECTORIES ${FF_VORBIS_INCLUDE})

# The pictures' WebP reader.
find_library(FF_WEBP webp REQUIRED)
find_path(FF_WEBP_INCLUDE webp/decode.h REQUIRED)
add_library(WebP::webp INTERFACE IMPORTED)
set_target_properties(WebP::webp PROPERTIES INTERFACE_LINK_LIBRARIES ${FF_WEBP}
                      INTERFACE_INCLUDE_DIRECTORIES ${FF_WEBP_INCLUDE})
