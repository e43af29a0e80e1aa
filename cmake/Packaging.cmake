# `make package`: a Debian package of the installed files. Library dependencies come from
# dpkg-shlibdeps, so the package asks for exactly the Qt, FLAC, Vorbis, PCRE2, libcdio and libgsf
# versions this build was linked against.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kelvaro)
set(CPACK_PACKAGE_VENDOR Marrowby)
set(CPACK_PACKAGE_CONTACT "Marrowby <kelvaro@marrowby.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "check every album folder of a music collection")
set(CPACK_PACKAGE_DESCRIPTION
  "Kelvaro finds every album folder below a folder or drive, reads the tags and stream properties of every track (MP3, Ogg Vorbis, FLAC, Monkey's Audio, Musepack, WavPack, WAV, WMA) and the album's CUE sheet, checks folder and file names, and shows one row per album with its problems as letter codes. The table can be edited, rescanned and exported to Excel, CSV, HTML, text and Word files. kelvaro-cli does the same work from the command line.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://marrowby.org/kelvaro/")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
