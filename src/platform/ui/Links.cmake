# Pictures of images and raw images are the engine's shared textures.
target_link_libraries(platform_ui PUBLIC platform_image)
