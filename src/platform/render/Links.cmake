# The frame packet carries the canvas UI's and the GUI pass's draw lists.
target_link_libraries(platform_render PUBLIC platform_image platform_ui platform_gui)
