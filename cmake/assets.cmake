# The programs in bin/ look for their assets in ../assets.
find_path(MORNETTA_FONT_DIR Quicksand-Bold.ttf PATHS /usr/share/fonts/truetype/quicksand REQUIRED)
set(fonts "${MORNETTA_FONT_DIR}/Quicksand-Bold.ttf" "${MORNETTA_FONT_DIR}/Quicksand-Medium.ttf")
file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/assets/*")
file(CONFIGURE OUTPUT assets.list CONTENT "${asset_files}") # so that a removed asset is noticed too

add_custom_command(OUTPUT assets.stamp
  COMMAND ${CMAKE_COMMAND} -E rm -rf assets
  COMMAND ${CMAKE_COMMAND} -E copy_directory "${PROJECT_SOURCE_DIR}/assets" assets
  COMMAND ${CMAKE_COMMAND} -E make_directory assets/fonts
  COMMAND ${CMAKE_COMMAND} -E copy ${fonts} assets/fonts
  COMMAND ${CMAKE_COMMAND} -E touch assets.stamp
  DEPENDS ${asset_files} "${PROJECT_BINARY_DIR}/assets.list"
  COMMENT "Copying the assets"
  VERBATIM)
add_custom_target(assets DEPENDS assets.stamp)
