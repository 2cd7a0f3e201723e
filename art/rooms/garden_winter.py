"""The garden under snow: the same plan as the summer garden, so that its areas and targets
serve both; firs instead of round trees, an iced pond, snow on the fence and a snowman."""
import garden


def build():
    return garden.build(winter=True)
