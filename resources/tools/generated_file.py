"""Writing a generated file only when its bytes change, so an unchanged
picture, list or table keeps its time stamp and nothing built from it is
built again."""
import os


def write_if_changed(path, data):
    """Writes data (bytes) to path through a temporary beside it; an existing
    file that already holds exactly these bytes is left untouched. True when
    the file was written."""
    try:
        with open(path, "rb") as current:
            if current.read() == data:
                return False
    except OSError:
        pass
    partial = path + ".part"
    with open(partial, "wb") as out:
        out.write(data)
    os.replace(partial, path)
    return True


def replace_if_changed(partial, path):
    """Moves a finished temporary onto path, or drops it when path already
    holds the same bytes. True when path was replaced."""
    with open(partial, "rb") as made:
        data = made.read()
    try:
        with open(path, "rb") as current:
            if current.read() == data:
                os.remove(partial)
                return False
    except OSError:
        pass
    os.replace(partial, path)
    return True
