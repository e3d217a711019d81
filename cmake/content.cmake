# Baked content (pictures of models, sprite sheets, sounds) goes to content/ in the build folder.
if(TARGET paxhaven-bake)
    add_custom_target(baked-content ALL
        COMMAND paxhaven-bake
        COMMENT "Baking content"
        VERBATIM)
endif()
