# The program's manual pages in English and German, made from one template that holds both
# languages side by side, so that the two pages cannot drift apart: a line that begins "en|"
# or "de|" belongs to that language's page only, every other line to both, and a line that
# begins "#" is the template's own. The pages' @VARIABLES@ are filled in from the project.

# The manual's title, in the header of each page, as the manuals of the language name it.
set(ziffernreigen_manual_title_en "User Commands")
set(ziffernreigen_manual_title_de "Dienstprogramme für Benutzer")

# The sections, paragraphs and options of a page, in order, as a text such as ".TH .SH .TP":
# the frame that both languages share.
function(ziffernreigen_manual_frame page output)
    string(REGEX MATCHALL "\n\\.(TH|SH|SS|TP|PP|IP)" requests "\n${page}")
    string(REPLACE "\n" "" requests "${requests}")
    string(REPLACE ";" " " frame "${requests}")
    set(${output} "${frame}" PARENT_SCOPE)
endfunction()

# Makes the pages of template, named page, in the build folder, and installs them: the
# English one to man1 of the manuals, the German one to de/man1.
function(ziffernreigen_manual_pages template page)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${template})
    file(READ ${template} text)
    # Every line starts after a line break, the first one too.
    string(REGEX REPLACE "\n#[^\n]*" "" text "\n${text}")
    foreach(language IN ITEMS en de)
        # The other language's lines go, each with the line break before it; this one's lose
        # their mark.
        set(own "${text}")
        foreach(other IN ITEMS en de)
            if(NOT other STREQUAL language)
                string(REGEX REPLACE "\n${other}\\|[^\n]*" "" own "${own}")
            endif()
        endforeach()
        string(REGEX REPLACE "\n${language}\\|" "\n" own "${own}")
        string(REGEX REPLACE "^\n" "" own "${own}")
        ziffernreigen_manual_frame("${own}" frame_${language})
        set(MANUAL_TITLE ${ziffernreigen_manual_title_${language}})
        file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/man/${language}/${page} CONTENT "${own}"
            @ONLY)
    endforeach()
    if(NOT frame_de STREQUAL frame_en)
        message(FATAL_ERROR "${template}: the German manual page's sections, paragraphs and "
            "options (${frame_de}) are not the English one's (${frame_en})")
    endif()
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/man/en/${page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/man/de/${page}
        DESTINATION ${CMAKE_INSTALL_MANDIR}/de/man1)
endfunction()
