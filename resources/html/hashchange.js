/* hashchange: $(window).hashchange(handler) binds a handler to the browser's
   own hashchange event; $(window).hashchange() fires the bound handlers. */
(function($) {
  $.fn.hashchange = function(handler) {
    return handler ? this.bind('hashchange', handler) : this.trigger('hashchange');
  };
})(jQuery);
