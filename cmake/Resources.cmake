# Assembles the folder that the game loads from: texts and clips as they are, fonts from the
# system's packages, and every drawing rendered at several densities.

set(RESOURCES_DIR ${PROJECT_BINARY_DIR}/resources)
set(PICTURES_DIR ${PROJECT_SOURCE_DIR}/media/pictures)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

function(add_resource source path)
  set(output ${RESOURCES_DIR}/${path})
  add_custom_command(OUTPUT ${output} DEPENDS ${source} COMMENT "Copying ${path}" VERBATIM
                     COMMAND ${CMAKE_COMMAND} -E copy ${source} ${output})
  set_property(GLOBAL APPEND PROPERTY RESOURCE_FILES ${output})
endfunction()

# Densities are in pixels per hundred units; src/engine/Resources.cpp knows the same ones.
function(add_picture svg)
  set(densities 30 60 120)
  if(svg MATCHES "^menu/")
    # The menus are laid out by the screen's height, so on a tall one their units are larger.
    list(APPEND densities 240)
  endif()
  cmake_path(REPLACE_EXTENSION svg png OUTPUT_VARIABLE png)
  foreach(density IN LISTS densities)
    set(output ${RESOURCES_DIR}/pictures/${density}/${png})
    cmake_path(GET output PARENT_PATH folder)
    list(APPEND outputs ${output})
    list(APPEND commands COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
         COMMAND ${RSVG_CONVERT} --zoom ${density}e-2 --output ${output} ${PICTURES_DIR}/${svg})
  endforeach()
  add_custom_command(OUTPUT ${outputs} ${commands} DEPENDS ${PICTURES_DIR}/${svg}
                     COMMENT "Rendering ${svg}" VERBATIM)
  set_property(GLOBAL APPEND PROPERTY RESOURCE_FILES ${outputs})
endfunction()

file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/resources resources/*)
foreach(file IN LISTS files)
  add_resource(${PROJECT_SOURCE_DIR}/resources/${file} ${file})
endforeach()

file(GLOB_RECURSE sheet_indexes CONFIGURE_DEPENDS RELATIVE ${PICTURES_DIR} ${PICTURES_DIR}/*.xml)
foreach(index IN LISTS sheet_indexes)
  add_resource(${PICTURES_DIR}/${index} pictures/${index})
endforeach()

file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE ${PICTURES_DIR} ${PICTURES_DIR}/*.svg)
foreach(svg IN LISTS drawings)
  add_picture(${svg})
endforeach()

# Their licences, which must go wherever they do, are in resources/fonts.
find_file(ROUNDED_FONT Quicksand-Bold.ttf PATHS /usr/share/fonts/truetype/quicksand REQUIRED)
find_file(FIXED_FONT DejaVuSansMono-Bold.ttf PATHS /usr/share/fonts/truetype/dejavu REQUIRED)
add_resource(${ROUNDED_FONT} fonts/rounded.ttf)
add_resource(${FIXED_FONT} fonts/fixed.ttf)

get_property(resource_files GLOBAL PROPERTY RESOURCE_FILES)
add_custom_target(game_resources ALL DEPENDS ${resource_files})
