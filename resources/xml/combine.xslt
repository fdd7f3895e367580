<!-- XSLT script to combine the generated output into a single XML file.
     If you have xsltproc, you could use it:
     xsltproc combine.xslt index.xml >all.xml
-->
<xsl:stylesheet xmlns:xsl="http://www.w3.org/1999/XSL/Transform" version="1.0">
  <xsl:output method="xml" version="1.0" indent="no" standalone="yes" />
  <xsl:template match="/">
    <lumenta version="{lumentaindex/@version}">
      <!-- Load all generated XML files -->
      <xsl:for-each select="lumentaindex/compound">
        <xsl:copy-of select="document( concat( @refid, '.xml' ) )/lumenta/*" />
      </xsl:for-each>
    </lumenta>
  </xsl:template>
</xsl:stylesheet>
