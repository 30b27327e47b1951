# Completes the browser build's static site after the program is linked:
#   cmake -DSITE=<site folder> -DPAGE=<app/web> -DICON=<png> -P WebSite.cmake
# The page, its manifest and icon go beside the program; the service worker gets the list of the
# site's files and a version made from their contents, so a new build replaces the offline copy.
foreach(file index.html manifest.webmanifest)
  configure_file("${PAGE}/${file}" "${SITE}/${file}" COPYONLY)
endforeach()
configure_file("${ICON}" "${SITE}/icon.png" COPYONLY)

set(files index.html manifest.webmanifest icon.png pixelway.js pixelway.wasm pixelway.data)
set(hashes "")
foreach(file ${files})
  file(SHA256 "${SITE}/${file}" hash)
  string(APPEND hashes "${hash}")
endforeach()
string(SHA256 version "${hashes}")
string(SUBSTRING "${version}" 0 16 PIXELWAY_SITE_VERSION)
list(TRANSFORM files PREPEND "\"./")
list(TRANSFORM files APPEND "\"")
list(JOIN files ", " PIXELWAY_SITE_FILES)
configure_file("${PAGE}/sw.js" "${SITE}/sw.js" @ONLY)
