// A doclet for diffcheck.py: prints every package, type and member that
// javadoc reads from the given sources, one per line as
// KIND<tab>qualified name<tab>file<tab>line. Members the compiler adds
// (an enum's values and valueOf, a default constructor) have no line in
// the source and are left out.
import com.sun.source.util.DocTrees;
import com.sun.source.util.TreePath;
import java.util.Locale;
import java.util.Set;
import javax.lang.model.SourceVersion;
import javax.lang.model.element.Element;
import javax.lang.model.element.ElementKind;
import javax.lang.model.element.PackageElement;
import javax.lang.model.element.TypeElement;
import javax.lang.model.util.ElementFilter;
import javax.lang.model.util.Elements;
import jdk.javadoc.doclet.Doclet;
import jdk.javadoc.doclet.DocletEnvironment;
import jdk.javadoc.doclet.Reporter;

public class ListMembers implements Doclet {
  private DocTrees trees;

  @Override public void init(Locale locale, Reporter reporter) {}
  @Override public String getName() { return "ListMembers"; }
  @Override public Set<? extends Option> getSupportedOptions() { return Set.of(); }
  @Override public SourceVersion getSupportedSourceVersion() { return SourceVersion.latest(); }

  private void print(String kind, String qual, Element e) {
    TreePath path = trees.getPath(e);
    if (path == null) return;
    long pos = trees.getSourcePositions().getStartPosition(path.getCompilationUnit(), path.getLeaf());
    if (pos < 0) return;
    long line = path.getCompilationUnit().getLineMap().getLineNumber(pos);
    System.out.println(kind + "\t" + qual + "\t" + path.getCompilationUnit().getSourceFile().toUri().getPath()
                       + "\t" + line);
  }

  @Override public boolean run(DocletEnvironment env) {
    trees = env.getDocTrees();
    for (PackageElement p : ElementFilter.packagesIn(env.getIncludedElements())) {
      if (!p.isUnnamed()) System.out.println("PACKAGE\t" + p.getQualifiedName() + "\t\t0");
    }
    for (TypeElement t : ElementFilter.typesIn(env.getIncludedElements())) {
      String q = t.getQualifiedName().toString();
      print(t.getKind().toString(), q, t);
      for (Element e : t.getEnclosedElements()) {
        ElementKind k = e.getKind();
        if (env.getElementUtils().getOrigin(e) != Elements.Origin.EXPLICIT) continue;
        if (k == ElementKind.FIELD || k == ElementKind.METHOD || k == ElementKind.CONSTRUCTOR
            || k == ElementKind.ENUM_CONSTANT) {
          String n = k == ElementKind.CONSTRUCTOR ? t.getSimpleName().toString() : e.getSimpleName().toString();
          print(k.toString(), q + "." + n, e);
        }
      }
    }
    return true;
  }
}
